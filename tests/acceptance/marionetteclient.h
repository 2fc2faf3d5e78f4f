#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QTcpSocket>

// A small client of Firefox's Marionette remote protocol: messages are JSON
// texts, each preceded by its length in bytes and a colon. A command is
// [0, id, name, parameters]; its answer [1, id, error, result].
class MarionetteClient {
public:
    // Connects and reads the server's greeting; false with the reason.
    bool connectTo(quint16 port, int timeoutMs, QString* error);
    bool isConnected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }

    // Sends one command and waits for its answer. On failure (no answer in
    // time, or an error from Firefox) returns an undefined value and sets error.
    QJsonValue command(const QString& name, const QJsonObject& parameters, QString* error, int timeoutMs = 30000);

    // WebDriver:ExecuteScript; the script's return value.
    QJsonValue executeScript(const QString& script, QString* error);

    void close() { m_socket.abort(); }

private:
    bool readMessage(QJsonValue* message, int timeoutMs, QString* error);

    QTcpSocket m_socket;
    QByteArray m_buffer;
    int m_nextId = 1;
};
