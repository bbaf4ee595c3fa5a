// GoogleTest's main with a QApplication that joins the accessibility bus as
// the program does, whatever the bus's status says.
#include "platform/internal/access/AccessibilityStatus.h"

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    AccessibilityStatus::JoinBusAtStart();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
