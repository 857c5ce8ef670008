/*
 * Shows a warning and three buttons that read the fuses or reset them with the EEPROM protected or
 * not. Each button's slot opens its own ProgressDialog and passes that dialog's progress object to
 * a function that does the work. The slots are found by object name, so a button and its slot must
 * be renamed together. After a read the window is kept open for the values, while after a reset it
 * goes away when the slot returns.
 */
#include "fusesdialog.h"

#include "plindrakeicon.h"
#include "progressdialog.h"
#include "radiointerface.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Builds the help shared by both reset buttons, which differs only in the two lines passed in.
// They are inserted into the HTML unescaped, so the caller must write quotes and the like as
// entities. tr() is called through FusesDialog because a free function has no translation context
// of its own.
QString resetHelp(const QString& fuseLine, const QString& effectLine)
{
  return "<p><b><u>" + FusesDialog::tr("Reset Fuses") + "</u></b></p><p>" +
         FusesDialog::tr("Fuses in the AVR tell it how to behave.  Pressing this button sets the fuses to the default "
                         "parameters needed in the FW. These parameters are different for stock and 4.1 MB, please "
                         "verify you selected the appropriate processor type in preferences.") +
         "</p><p></p><p>" + fuseLine + "</p><p>" + effectLine + "</p><p></p><p><b><u>" + FusesDialog::tr("WARNING") +
         "</u></b></p><p>" +
         FusesDialog::tr("Setting fuses can lead to problems and even a total lockout from your controller.  Do this "
                         "only if you know what you are doing.") +
         "</p><p></p><p>" +
         FusesDialog::tr("When in doubt, ask on the project's discussion forum before you press this button.") +
         "</p><p>" +
         FusesDialog::tr("If you do get locked out - google lookup for &quot;dealing with Fuse Bricks&quot;.") +
         "</p>";
}

}  // namespace

FusesDialog::FusesDialog(QWidget* parent) :
  QDialog(parent)
{
  setWindowTitle(tr("Fuses"));
  setWindowIcon(PlindrakeIcon("fuses.png"));
  QGridLayout* layout = new QGridLayout(this);

  QLabel* label = new QLabel(this);
  label->setObjectName("label");
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Raised);
  label->setLineWidth(2);
  label->setAlignment(Qt::AlignCenter);
  label->setText("<p align=center><b><u>" + tr("WARNING") + "</u></b></p><p></p><p align=center>" +
                 tr("Changing the fuses can mess up your radio.") + "<br>" +
                 tr("Proceed only if you know what you are doing.") + "</p>");
  // The warning spans both columns, as does the read button, while the two reset buttons share the
  // row below.
  layout->addWidget(label, 0, 0, 1, 2);

  QPushButton* read = new QPushButton(tr("Read Fuses"), this);
  read->setObjectName("readFuses");
  // For each chip the two states differ only in the middle value, by 0x08: 81 against 89, and 11
  // against 19.
  read->setWhatsThis("<p>" + tr("Reads the current fuses in the AVR controller.") + "</p><p></p><p>" +
                     tr("Proper states for AtMega 64 :") + "<br>" + tr("EEPROM erase fuse not set: 0E, 81, FF") +
                     "<br>" + tr("EEPROM erase fuse set: 0E, 89, FF") + "</p><p></p><p>" +
                     tr("Proper states for AtMega 2560 :") + "<br>" + tr("EEPROM erase fuse not set: D7, 11, FC") +
                     "<br>" + tr("EEPROM erase fuse set: D7, 19, FC") + "</p>");
  layout->addWidget(read, 1, 0, 1, 2);

  QPushButton* protect = new QPushButton(tr("Reset Fuses\nEEPROM - PROTECT"), this);
  protect->setObjectName("resetFuses_EEprotect");
  protect->setWhatsThis(resetHelp(tr("This button also sets the &quot;EEPROM protect&quot; Fuse."),
                                  tr("This prevents erasing of the EEPROM when the flash memory is written.")));
  layout->addWidget(protect, 2, 0);

  QPushButton* erase = new QPushButton(tr("Reset Fuses\nEEPROM - DELETE"), this);
  erase->setObjectName("resetFuses_EEdelete");
  erase->setWhatsThis(resetHelp(tr("This button also clears the &quot;EEPROM protect&quot; Fuse."),
                                tr("This causes erasing of the EEPROM when the flash memory is written.")));
  layout->addWidget(erase, 2, 1);
  for (QPushButton* button : {read, protect, erase})
    button->setMinimumHeight(48);
  // Has to come after the buttons are created and named, since it searches the existing children:
  // "readFuses" is tied to on_readFuses_clicked(). A button added later would stay without its
  // slot.
  QMetaObject::connectSlotsByName(this);
}

void FusesDialog::on_readFuses_clicked()
{
  ProgressDialog progressDialog(this, tr("Read Fuses from Radio"), PlindrakeIcon("fuses.png"), true);
  // The read comes before exec(), so the values are already there when the dialog starts waiting
  // for the user.
  readAvrdudeFuses(progressDialog.progress());
  // The values stay on screen until the user closes the window.
  progressDialog.exec();
}

void FusesDialog::on_resetFuses_EEprotect_clicked()
{
  ProgressDialog progressDialog(this, tr("Reset Radio Fuses"), PlindrakeIcon("fuses.png"), true);
  // true asks for the EEPROM to be kept when the flash is written. There is no exec() here, so the
  // local dialog is destroyed as soon as the call returns.
  resetAvrdudeFuses(true, progressDialog.progress());
}

void FusesDialog::on_resetFuses_EEdelete_clicked()
{
  ProgressDialog progressDialog(this, tr("Reset Radio Fuses"), PlindrakeIcon("fuses.png"), true);
  // false is the one difference from the protecting reset: a later flash write then erases the
  // EEPROM too.
  resetAvrdudeFuses(false, progressDialog.progress());
}
