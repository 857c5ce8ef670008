#pragma once

#include <QString>

// The project's download server. Its address is the setting g.downloadServer(),
// empty until the user sets one; every download address built into the firmware
// descriptions names a placeholder host and is moved onto the configured one.
class DownloadServer
{
  public:
    // The placeholder host of the built-in addresses.
    static QString defaultBaseUrl();
    // The configured address without a trailing "/"; empty when none is set.
    static QString baseUrl();
    static bool isSet() { return !baseUrl().isEmpty(); }
    static void setBaseUrl(const QString& url);
    // The address with the placeholder host replaced by the configured one.
    static QString rebase(const QString& url);
    // What cannot be done without a server.
    enum Need { NEED_UPDATE_CHECK, NEED_FIRMWARE_DOWNLOAD, NEED_SD_CONTENTS };
    // The pilot's message when no server is set.
    static QString missingText(Need need);
};
