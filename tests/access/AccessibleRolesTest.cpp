// The roles and places screen readers go by: a dialog window is a dialog, an
// announcer's notification sits in a status bar outside the window it serves
// (so it is spoken alone), and a radio button is labelled by the group box
// that frames it.
#include "platform/internal/access/AccessibleInterfaces.h"
#include "platform/internal/access/Announcer.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QGroupBox>
#include <QRadioButton>

namespace {

TEST(AccessibleRolesTest, TheAnnouncersNotificationSitsInAStatusBarOutsideTheDialog)
{
    InstallAccessibleInterfaces();
    QWidget window(nullptr, Qt::Dialog);
    Announcer announcer(window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Dialog);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(&announcer);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    ASSERT_EQ(bar->childCount(), 1);
    EXPECT_EQ(bar->child(0)->role(), QAccessible::Notification);
    EXPECT_EQ(bar->parent()->role(), QAccessible::Application);
    EXPECT_EQ(Announcer::Of(window), &announcer);
}

TEST(AccessibleRolesTest, ARadioButtonIsLabelledByTheGroupBoxFramingIt)
{
    InstallAccessibleInterfaces();
    QWidget window(nullptr, Qt::Dialog);
    QGroupBox frame(&window);
    frame.setGeometry(0, 0, 100, 40);
    frame.setAccessibleName(QStringLiteral("Angle unit"));
    QRadioButton inside(QStringLiteral("&Angle"), &window);
    inside.setGeometry(5, 10, 40, 20);
    QRadioButton outside(QStringLiteral("Radian"), &window);
    outside.setGeometry(50, 30, 60, 20);

    QAccessibleInterface* angle = QAccessible::queryAccessibleInterface(&inside);
    EXPECT_EQ(angle->role(), QAccessible::RadioButton);
    EXPECT_EQ(angle->text(QAccessible::Name), "Angle");
    const auto labels = angle->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), "Angle unit");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&outside)->relations(QAccessible::Label).isEmpty());

    EXPECT_FALSE(angle->state().checked);
    angle->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(inside.isChecked());
    EXPECT_TRUE(angle->state().checkable && angle->state().checked);
}

} // namespace
