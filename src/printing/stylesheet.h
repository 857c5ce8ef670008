#pragma once

#include <QObject>
#include <QString>

// The CSS style sheet of the model reports: a built-in default among the
// resources and the user's custom copy in the application data folder.
class Stylesheet : public QObject
{
    Q_OBJECT

  public:
    enum StyleType {
      STYLE_TYPE_DEFAULT = 1,
      STYLE_TYPE_CUSTOM = 2,
      STYLE_TYPE_EFFECTIVE = 3,
    };

    explicit Stylesheet(const QString& name);
    Stylesheet(const QString& name, StyleType type);

    bool load(StyleType type);
    bool read(const QString& path);
    bool update();
    bool deleteCustom();

    QString name() const { return mName; }
    QString text() const { return mText; }
    void setText(const QString& text) { mText = text; }
    QString errormsg() const { return mErrorMsg; }
    QString customPath() const { return mCustomPath; }
    QString defaultPath() const { return mDefaultPath; }

  private:
    void setUp();

    bool mResult;
    QString mErrorMsg;
    QString mName;
    QString mText;
    QString mCustomPath;
    QString mFolder;
    QString mDefaultPath;
};
