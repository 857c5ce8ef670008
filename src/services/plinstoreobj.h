#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

// Address of the per-user settings store shared by both programs.
#define PLIN_SETTINGS_ORGANIZATION "Kelvra"
#define PLIN_SETTINGS_APPLICATION "Plindrake 2.2"

// Typed access to one key of the settings store. Every operation opens the store,
// handles its one key and closes it again (closing saves pending writes).
class PlinStoreObj
{
  public:
    static QString organization() { return QStringLiteral(PLIN_SETTINGS_ORGANIZATION); }
    static QString application() { return QStringLiteral(PLIN_SETTINGS_APPLICATION); }

  protected:
    // Reads one key into member; a value that cannot be converted leaves member as it was.
    template <typename T, typename D>
    void retrieve(T & member, const QString & key, const D & def, const QString & group = QString(),
                  const QString & subgroup = QString()) const
    {
      QSettings settings(organization(), application());
      const int depth = enterGroups(settings, group, subgroup);
      const QVariant value = settings.value(key, QVariant::fromValue(def));
      if (value.canConvert<T>())
        member = value.value<T>();
      leaveGroups(settings, depth);
    }

    // Writes one key and sets member to the value.
    template <typename T>
    void store(const T & value, T & member, const QString & key, const QString & group = QString(),
               const QString & subgroup = QString())
    {
      QSettings settings(organization(), application());
      const int depth = enterGroups(settings, group, subgroup);
      settings.setValue(key, QVariant::fromValue(value));
      member = value;
      leaveGroups(settings, depth);
    }

    // retrieve() then store() of the member: afterwards the key is present in the store.
    template <typename T, typename D>
    void getset(T & member, const QString & key, const D & def, const QString & group = QString(),
                const QString & subgroup = QString())
    {
      retrieve(member, key, def, group, subgroup);
      store(T(member), member, key, group, subgroup);
    }

    // Removes a key or a group: first at the top level, or second in group first,
    // or third in subgroup second of group first.
    void clear(const QString & first, const QString & second = QString(), const QString & third = QString());

  private:
    static int enterGroups(QSettings & settings, const QString & group, const QString & subgroup);
    static void leaveGroups(QSettings & settings, int depth);
};
