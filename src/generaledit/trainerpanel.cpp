/*
 * Builds a grid with one row per stick and ties it to generalSettings.trainer.mix. The constructor
 * creates the widgets, shows the stored mixes and then connects the slots by object name. From
 * there a change by the pilot runs through a slot into modeEdited, sourceEdited or weightEdited,
 * which writes the mix of that row and emits modified. The lock flag makes these three return
 * early while the panel itself is setting widgets.
 */
#include "trainerpanel.h"

#include "generalsettings.h"
#include "loadedvalue.h"
#include "storedvaluemark.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

class Ui_Trainer
{
    Q_DECLARE_TR_FUNCTIONS(Trainer)

  public:
    QComboBox * mode[PL_MAX_STICKS];
    QComboBox * source[PL_MAX_STICKS];
    QSpinBox * weight[PL_MAX_STICKS];

    void setupUi(QWidget * form)
    {
      form->setObjectName(QStringLiteral("Trainer"));
      form->setWindowTitle(tr("Form"));
      auto * outer = new QVBoxLayout(form);
      auto * grid = new QGridLayout();
      grid->setObjectName(QStringLiteral("gridLayout_3"));
      outer->addLayout(grid);
      outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

      static const char * const headers[][2] = {
        {"label_36", QT_TRANSLATE_NOOP("Trainer", "Mode")},
        {"label_37", QT_TRANSLATE_NOOP("Trainer", "Input")},
        {"label_38", QT_TRANSLATE_NOOP("Trainer", "Weight")},
      };
      // Column 0 is left free for the stick names, so the headers start at column 1.
      for (int column = 0; column < 3; column++)
        grid->addWidget(label(form, headers[column][0], headers[column][1]), 0, column + 1);

      static const char * const rows[] = {QT_TRANSLATE_NOOP("Trainer", "Rud"), QT_TRANSLATE_NOOP("Trainer", "Ele"),
                                          QT_TRANSLATE_NOOP("Trainer", "Thr"), QT_TRANSLATE_NOOP("Trainer", "Ail")};
      // The rows array holds four texts, so PL_MAX_STICKS must not exceed four.
      for (int row = 0; row < PL_MAX_STICKS; row++) {
        const QString n = QString::number(row + 1);
        grid->addWidget(label(form, QStringLiteral("trnLabel_%1").arg(n).toLatin1(), rows[row]), row + 1, 0);
        mode[row] = new QComboBox(form);
        // The name has to match the slot: trnMode_1 belongs to on_trnMode_1_currentIndexChanged,
        // which passes row 0. A mismatch still builds, but the box then changes nothing.
        mode[row]->setObjectName(QStringLiteral("trnMode_") + n);
        // The order of the items is the stored coding, since showValue uses the value as the
        // index: 0 is Off, 1 is Sum, 2 is Replace.
        mode[row]->addItems({tr("Off"), tr("+= (Sum)"), tr(":= (Replace)")});
        grid->addWidget(mode[row], row + 1, 1);
        source[row] = new QComboBox(form);
        source[row]->setObjectName(QStringLiteral("trnChn_") + n);
        source[row]->addItems({tr("chn1"), tr("chn2"), tr("chn3"), tr("chn4")});
        grid->addWidget(source[row], row + 1, 2);
        weight[row] = new QSpinBox(form);
        weight[row]->setObjectName(QStringLiteral("trnWeight_") + n);
        weight[row]->setRange(-125, 125);
        grid->addWidget(weight[row], row + 1, 3);
      }
    }

  private:

    static QLabel * label(QWidget * form, const QByteArray & name, const char * text)
    {
      auto * result = new QLabel(tr(text), form);
      result->setObjectName(QString::fromLatin1(name));
      return result;
    }
};

TrainerPanel::TrainerPanel(QWidget * parent, GeneralSettings & generalSettings, Firmware * firmware) :
  GeneralPanel(parent, generalSettings, firmware),
  ui(new Ui_Trainer)
{
  ui->setupUi(this);
  lock = true;
  for (int row = 0; row < PL_MAX_STICKS; row++) {
    const TrainerMix & mix = generalSettings.trainer.mix[row];
    showValue(ui->mode[row], mix.mode);
    showValue(ui->source[row], mix.src);
    StoredValueMark::show(ui->weight[row], mix.weight);
  }
  lock = false;
  // Needs the object names set in setupUi, and comes after the values are shown so that filling
  // the boxes reaches no slot.
  QMetaObject::connectSlotsByName(this);
  disableMouseScrolling();
}

TrainerPanel::~TrainerPanel()
{
  // Frees just the holder of the pointers; the widgets are children of the panel and go with it.
  delete ui;
}

// A stored value without an item of its own gets an item that shows it as it is.
void TrainerPanel::showValue(QComboBox * combo, int value)
{
  if (value >= 0 && value < combo->count()) {
    combo->setCurrentIndex(value);
    return;
  }
  // The value travels as item data because the index no longer equals it: a stored mode 7 becomes
  // a fourth item "7" at index 3.
  combo->addItem(QString::number(value), value);
  combo->setCurrentIndex(combo->count() - 1);
}

int TrainerPanel::comboValue(QComboBox * combo, int index)
{
  // Items from setupUi carry no data, so their index is the value; an item added by showValue
  // gives back its data, such as 7 for index 3.
  const QVariant data = combo->itemData(index);
  return data.isValid() ? data.toInt() : index;
}

void TrainerPanel::modeEdited(int row, int index)
{
  // Qt reports index -1 when a combo box has no current item; that is no value to store.
  if (lock || index < 0)
    return;
  generalSettings.trainer.mix[row].mode = comboValue(ui->mode[row], index);
  emit modified();
}

void TrainerPanel::sourceEdited(int row, int index)
{
  if (lock || index < 0)
    return;
  generalSettings.trainer.mix[row].src = comboValue(ui->source[row], index);
  emit modified();
}

void TrainerPanel::weightEdited(int row)
{
  QSpinBox * box = ui->weight[row];
  if (lock || !LoadedValue::edited(box))
    return;
  // A reference, so the show below displays the weight as it stands in the settings after the
  // store.
  int & weight = generalSettings.trainer.mix[row].weight;
  const bool changed = LoadedValue::store(weight, StoredValueMark::edited(box));
  lock = true;
  StoredValueMark::show(box, weight);
  lock = false;
  if (changed)
    emit modified();
}
