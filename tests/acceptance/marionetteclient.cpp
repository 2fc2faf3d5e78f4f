/*
 * Speaks Marionette over a blocking TCP socket, one command at a time. connectTo() comes first, as
 * it also consumes the greeting. command() sends a length-prefixed message and reads until the
 * answer with its id arrives; readMessage() cuts whole messages out of m_buffer, which keeps
 * surplus bytes for the next call.
 */
#include "marionetteclient.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>

bool MarionetteClient::connectTo(quint16 port, int timeoutMs, QString* error)
{
    m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!m_socket.waitForConnected(timeoutMs)) {
        *error = m_socket.errorString();
        // Returns the socket to the unconnected state, so that connectTo() can be tried again.
        m_socket.abort();
        return false;
    }
    QJsonValue greeting;
    if (!readMessage(&greeting, timeoutMs, error))
        return false;
    if (greeting.toObject().value(QStringLiteral("applicationType")).toString() != QLatin1String("gecko")) {
        *error = QStringLiteral("unexpected greeting: ") + QString::fromUtf8(QJsonDocument(greeting.toObject()).toJson());
        return false;
    }
    return true;
}

bool MarionetteClient::readMessage(QJsonValue* message, int timeoutMs, QString* error)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const qsizetype colon = m_buffer.indexOf(':');
        if (colon > 0) {
            bool ok = false;
            const qsizetype length = m_buffer.left(colon).toLongLong(&ok);
            if (!ok) {
                *error = QStringLiteral("malformed message length");
                return false;
            }
            // For 5:[1,2] the colon is at 1 and the length is 5, so 7 bytes must be there. With
            // fewer, the loop goes on to read more.
            if (m_buffer.size() >= colon + 1 + length) {
                QJsonParseError parse;
                const QJsonDocument document = QJsonDocument::fromJson(m_buffer.mid(colon + 1, length), &parse);
                // Removed before the parse result is looked at, so a malformed message does not
                // block those behind it.
                m_buffer.remove(0, colon + 1 + length);
                if (parse.error != QJsonParseError::NoError) {
                    *error = parse.errorString();
                    return false;
                }
                *message = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
                return true;
            }
        }
        // At least 1 ms is passed, in case the deadline runs out between the two calls. A closed
        // connection ends the wait as well and gives the same message.
        if (deadline.hasExpired() || !m_socket.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())))) {
            *error = QStringLiteral("no answer from Firefox in time (%1)").arg(m_socket.errorString());
            return false;
        }
        m_buffer += m_socket.readAll();
    }
}

QJsonValue MarionetteClient::command(const QString& name, const QJsonObject& parameters, QString* error, int timeoutMs)
{
    const int id = m_nextId++;
    const QByteArray body = QJsonDocument(QJsonArray{0, id, name, parameters}).toJson(QJsonDocument::Compact);
    m_socket.write(QByteArray::number(body.size()) + ':' + body);
    if (!m_socket.waitForBytesWritten(timeoutMs)) {
        *error = m_socket.errorString();
        return QJsonValue(QJsonValue::Undefined);
    }
    for (;;) {
        QJsonValue message;
        if (!readMessage(&message, timeoutMs, error))
            return QJsonValue(QJsonValue::Undefined);
        const QJsonArray answer = message.toArray();
        // A late answer to an earlier command carries a lower id and is passed over, as is a
        // message that is no array, which toArray() makes empty. Each further read gets the full
        // timeout again.
        if (answer.size() != 4 || answer.at(0).toInt() != 1 || answer.at(1).toInt() != id)
            continue; // not the answer to this command
        if (!answer.at(2).isNull()) {
            const QJsonObject failure = answer.at(2).toObject();
            *error = failure.value(QStringLiteral("error")).toString() + QStringLiteral(": ")
                     + failure.value(QStringLiteral("message")).toString();
            return QJsonValue(QJsonValue::Undefined);
        }
        return answer.at(3);
    }
}

QJsonValue MarionetteClient::executeScript(const QString& script, QString* error)
{
    const QJsonValue result = command(QStringLiteral("WebDriver:ExecuteScript"),
                                      QJsonObject{{QStringLiteral("script"), script}, {QStringLiteral("args"), QJsonArray{}}},
                                      error);
    // The undefined value is passed on as the sign of failure; otherwise the script's result sits
    // under "value" in the answer.
    return result.isUndefined() ? result : result.toObject().value(QStringLiteral("value"));
}
