#pragma once

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// Walks a folder tree one entry at a time, a folder before its contents, so that its user can
// stop between any two entries. Links to folders are entered while they stay inside the folder
// walked and lead nowhere already on the way.
class FolderWalk
{
  public:
    // Where an entry leads: inside the folder walked, outside its real path, or (a folder
    // link) back into a folder already walked.
    enum class Reach { Inside, Outside, Loop };
    enum class Kind { Entry, Unread, End };
    struct Step
    {
      Kind kind = Kind::End;
      QFileInfo entry;              // Entry: what was met
      Reach reach = Reach::Inside;  // Entry: where it leads
      QString folder;               // Unread: the folder that cannot be listed
      QString reason;               // Unread: why
    };

    // With `checkListing`, a folder that cannot be listed is a step of its own (an empty
    // listing is also what such a folder gives).
    FolderWalk(const QString& folder, QDir::Filters filters, bool checkListing);

    Step next();

    // Where `entry` leads, for a walk of `root` that has come down through `chain` (real paths)
    // and entered the folders in `linked` through links.
    static Reach reachOf(const QFileInfo& entry, const QString& root, const QStringList& chain,
                         const QSet<QString>& linked);

  private:
    struct Frame
    {
      QFileInfoList entries;
      int next = 0;
    };

    // Lists `folder` as a new level; a step telling it cannot be read, else an End step.
    Step enter(const QString& folder, const QString& real);

    QDir::Filters filters;
    bool checkListing;
    QString root;
    QStringList chain;  // real paths of the levels, parallel to `levels`
    QList<Frame> levels;
    QSet<QString> linked;
    QFileInfo descent;  // the folder returned last, entered on the next step
    bool started = false;
};
