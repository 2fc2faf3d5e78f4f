#pragma once

#include <QFont>
#include <QObject>
#include <QString>

namespace vantrel::platform {

// The runtime's font object: a font whose attributes are set one by one, each
// change announced with the attribute's name, so that the control owning it
// can apply the new font at once.
class StdFont : public QObject {
    Q_OBJECT
public:
    explicit StdFont(QObject* parent = nullptr) : QObject(parent) {}
    explicit StdFont(const QFont& font, QObject* parent = nullptr) : QObject(parent), m_font(font) {}

    QString Name() const { return m_font.family(); }
    void setName(const QString& name);
    double Size() const { return m_font.pointSizeF(); }
    void setSize(double points);
    bool Bold() const { return m_font.bold(); }
    void setBold(bool bold);
    bool Italic() const { return m_font.italic(); }
    void setItalic(bool italic);
    bool Underline() const { return m_font.underline(); }
    void setUnderline(bool underline);
    bool Strikethrough() const { return m_font.strikeOut(); }
    void setStrikethrough(bool strikethrough);
    int Weight() const;             // 100 .. 900, 400 normal, 700 bold
    void setWeight(int weight);

    // The whole font at once, announced as one change named "Font" (only when
    // it differs).
    void setFont(const QFont& font);
    const QFont& font() const { return m_font; }

signals:
    void FontChanged(const QString& PropertyName);

private:
    void change(const QFont& font, const char* name);

    QFont m_font;
};

} // namespace vantrel::platform
