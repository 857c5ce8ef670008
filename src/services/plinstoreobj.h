#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <optional>

// Address of the per-user settings store shared by both programs.
#define PLIN_SETTINGS_ORGANIZATION "Kelvra"
#define PLIN_SETTINGS_APPLICATION "Plindrake 2.2"

// Keeps the settings store open for a run of operations: while a batch lives, every
// operation of the settings objects uses its one store, and the store is saved once, when
// the outermost batch ends (closing saves pending writes). Without a batch each operation
// opens and closes the store itself.
class PlinStoreBatch
{
  public:
    PlinStoreBatch();
    ~PlinStoreBatch();
    PlinStoreBatch(const PlinStoreBatch &) = delete;
    PlinStoreBatch & operator=(const PlinStoreBatch &) = delete;

    // The store of the outermost batch, null while none is open.
    static QSettings * current();

  private:
    std::optional<QSettings> m_settings;
};

// Typed access to one key of the settings store. Every operation opens the store (or
// joins the open batch), handles its one key and closes it again. A write whose value
// the store already holds in the same form changes nothing, so the store is not saved.
class PlinStoreObj
{
  public:
    static QString organization() { return QStringLiteral(PLIN_SETTINGS_ORGANIZATION); }
    static QString application() { return QStringLiteral(PLIN_SETTINGS_APPLICATION); }

    // The values a number of the store may take.
    struct NumberRange
    {
      const char * key;
      int lowest;
      int highest;
    };

  protected:
    // The open batch's store, or a store of its own that is closed with the handle.
    class StoreHandle
    {
      public:
        StoreHandle();
        QSettings & operator*() { return *m_settings; }
        QSettings * operator->() { return m_settings; }

      private:
        std::optional<QSettings> m_own;
        QSettings * m_settings;
    };

    // Reads one key into member; a value that cannot be converted leaves member as it was.
    template <typename T, typename D>
    void retrieve(T & member, const QString & key, const D & def, const QString & group = QString(),
                  const QString & subgroup = QString()) const
    {
      StoreHandle settings;
      const int depth = enterGroups(*settings, group, subgroup);
      const QVariant value = settings->value(key, QVariant::fromValue(def));
      if (value.canConvert<T>())
        member = value.value<T>();
      leaveGroups(*settings, depth);
    }

    // Writes one key (unless the store holds the value already) and sets member to the value.
    template <typename T>
    void store(const T & value, T & member, const QString & key, const QString & group = QString(),
               const QString & subgroup = QString())
    {
      StoreHandle settings;
      const int depth = enterGroups(*settings, group, subgroup);
      const QVariant wanted = QVariant::fromValue(value);
      if (!holds(*settings, key, wanted))
        settings->setValue(key, wanted);
      member = value;
      leaveGroups(*settings, depth);
    }

    // retrieve() then store() of the member: afterwards the key is present in the store.
    template <typename T, typename D>
    void getset(T & member, const QString & key, const D & def, const QString & group = QString(),
                const QString & subgroup = QString())
    {
      retrieve(member, key, def, group, subgroup);
      store(T(member), member, key, group, subgroup);
    }

    // A number read from the store is outside input: one outside [lowest, highest] counts as
    // missing, and member and the store take def.
    void keepWithin(int & member, int lowest, int highest, int def, const QString & key,
                    const QString & group = QString(), const QString & subgroup = QString())
    {
      if (member < lowest || member > highest)
        store(def, member, key, group, subgroup);
    }

    // keepWithin() with the range of key in ranges; a key without one is left as it is.
    template <std::size_t N>
    void keepWithin(const NumberRange (&ranges)[N], int & member, int def, const QString & key,
                    const QString & group = QString(), const QString & subgroup = QString())
    {
      for (const NumberRange & range : ranges) {
        if (key == QLatin1String(range.key))
          return keepWithin(member, range.lowest, range.highest, def, key, group, subgroup);
      }
    }

    // A member that is no int has no range to keep.
    template <std::size_t N, typename T, typename D>
    void keepWithin(const NumberRange (&)[N], T &, const D &, const QString &, const QString & = QString(),
                    const QString & = QString())
    {
    }

    // Removes a key or a group: first at the top level, or second in group first,
    // or third in subgroup second of group first.
    void clear(const QString & first, const QString & second = QString(), const QString & third = QString());

  private:
    // True when the store has the key with a value that would be saved exactly as wanted.
    static bool holds(const QSettings & settings, const QString & key, const QVariant & wanted);
    static int enterGroups(QSettings & settings, const QString & group, const QString & subgroup);
    static void leaveGroups(QSettings & settings, int depth);
};
