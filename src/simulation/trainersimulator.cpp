/*
 * Builds a panel with two on-screen sticks and passes their movements to the simulator. A movement
 * goes from a stick's valueChange to onRadioWidgetValueChange, then through trainerChannelChange
 * to the simulator's setTrainerInput. One timer both repeats the heartbeat and gates the sticks:
 * showing the panel starts it, while hiding the panel or stopping the simulator ends it.
 */
#include "trainersimulator.h"

#include "simulatorinterface.h"
#include "virtualjoystickwidget.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>

// The trainer panel's form: a raised frame holding the two stick layouts.
class Ui_TrainerSimulator
{
    Q_DECLARE_TR_FUNCTIONS(TrainerSimulator)

  public:
    QGridLayout* gridLayout;
    QFrame* frame;
    QHBoxLayout* horizontalLayout;
    QHBoxLayout* leftStickLayout;
    QHBoxLayout* rightStickLayout;

    void setupUi(QWidget* form)
    {
      if (form->objectName().isEmpty())
        form->setObjectName("TrainerSimulator");
      form->resize(385, 187);
      QSizePolicy policy(QSizePolicy::Minimum, QSizePolicy::Preferred);
      policy.setHorizontalStretch(0);
      policy.setVerticalStretch(0);
      form->setSizePolicy(policy);
      gridLayout = new QGridLayout(form);
      gridLayout->setObjectName("gridLayout");
      frame = new QFrame(form);
      frame->setObjectName("frame");
      frame->setFrameShape(QFrame::Panel);
      frame->setFrameShadow(QFrame::Raised);
      frame->setLineWidth(2);
      horizontalLayout = new QHBoxLayout(frame);
      horizontalLayout->setObjectName("horizontalLayout");
      horizontalLayout->setSpacing(15);
      horizontalLayout->setContentsMargins(0, 0, 0, 0);
      // Created without a parent because addLayout below hands it to horizontalLayout. The left
      // layout is added first, which puts it ahead of the right one.
      leftStickLayout = new QHBoxLayout();
      leftStickLayout->setObjectName("leftStickLayout");
      leftStickLayout->setSpacing(0);
      horizontalLayout->addLayout(leftStickLayout);
      rightStickLayout = new QHBoxLayout();
      rightStickLayout->setObjectName("rightStickLayout");
      rightStickLayout->setSpacing(0);
      horizontalLayout->addLayout(rightStickLayout);
      gridLayout->addWidget(frame, 0, 0);
      form->setWindowTitle(tr("Trainer simulator"));
    }
};

namespace {

// Gives both sticks the same size, colour and scale, so that only the side differs between them.
VirtualJoystickWidget* trainerStick(QWidget* parent, QChar side)
{
  auto* stick = new VirtualJoystickWidget(parent, side, false, true, true, QSize(125, 125));
  stick->setStickColor(Qt::cyan);
  stick->setStickScale(512);
  return stick;
}

}  // namespace

TrainerSimulator::TrainerSimulator(QWidget* parent, SimulatorInterface* simulator) :
  QWidget(parent),
  ui(new Ui_TrainerSimulator),
  m_simulator(simulator)
{
  ui->setupUi(this);
  vJoyLeft = trainerStick(this, 'L');
  // Adding the stick to the layout also reparents it from this panel to ui->frame, the widget that
  // the layout belongs to.
  ui->leftStickLayout->addWidget(vJoyLeft);
  vJoyRight = trainerStick(this, 'R');
  ui->rightStickLayout->addWidget(vJoyRight);

  connect(this, &TrainerSimulator::trainerHeartbeat, m_simulator, &SimulatorInterface::setTrainerTimeout);
  connect(this, &TrainerSimulator::trainerChannelChange, m_simulator, &SimulatorInterface::setTrainerInput);
  connect(m_simulator, &SimulatorInterface::started, this, &TrainerSimulator::onSimulatorStarted);
  connect(m_simulator, &SimulatorInterface::stopped, this, &TrainerSimulator::onSimulatorStopped);
  connect(vJoyLeft, &VirtualJoystickWidget::valueChange, this, &TrainerSimulator::onRadioWidgetValueChange);
  connect(vJoyRight, &VirtualJoystickWidget::valueChange, this, &TrainerSimulator::onRadioWidgetValueChange);
  connect(&timer, &QTimer::timeout, this, &TrainerSimulator::emitHeartbeat);
  // The next heartbeat is due 10 ms before the 500 ms announced by the previous one run out. Keep
  // this interval below the value in emitHeartbeat.
  timer.setInterval(490);
}

TrainerSimulator::~TrainerSimulator()
{
  timer.stop();
  // Deleting a child widget takes it off its parent's list, so the base destructor does not delete
  // the sticks again.
  delete vJoyLeft;
  delete vJoyRight;
  // Frees only the struct of pointers. The frame and the layouts belong to the widget tree and go
  // with the QWidget base.
  delete ui;
}

void TrainerSimulator::showEvent(QShowEvent*)
{
  start();
}

void TrainerSimulator::hideEvent(QHideEvent*)
{
  stop();
}

void TrainerSimulator::start()
{
  timer.start();
}

void TrainerSimulator::stop()
{
  timer.stop();
}

void TrainerSimulator::onSimulatorStarted()
{
  m_simuStarted = true;
}

void TrainerSimulator::onSimulatorStopped()
{
  m_simuStarted = false;
  stop();
}

void TrainerSimulator::emitHeartbeat()
{
  emit trainerHeartbeat(500);
}

void TrainerSimulator::onRadioWidgetValueChange(RadioWidget::RadioWidgetType type, int index, int value)
{
  // Movements made before the simulator starts or while the timer is stopped are dropped, not
  // queued for later.
  if (type != RadioWidget::RADIO_WIDGET_STICK || !m_simuStarted || !timer.isActive())
    return;
  // The channel value goes out first and a heartbeat follows at once, without waiting for the
  // timer or restarting it. The casts narrow the index to 8 bits and the value to 16.
  emit trainerChannelChange(uchar(index), short(value));
  emitHeartbeat();
}
