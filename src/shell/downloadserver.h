#pragma once

#include <QString>

// The project's download server. Its address is the setting g.downloadServer()
// (default defaultBaseUrl()); every download address built into the firmware descriptions
// names the default host and is moved onto the configured one.
class DownloadServer
{
  public:
    static QString defaultBaseUrl();
    static QString baseUrl();
    static void setBaseUrl(const QString& url);
    // The address with the default host replaced by the configured one.
    static QString rebase(const QString& url);
};
