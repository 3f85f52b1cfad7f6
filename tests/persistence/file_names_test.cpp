#include "persistence/file_names.h"

#include <gtest/gtest.h>

namespace brastelin {
namespace {

TEST(FileNames, ReplacesOnlyTheLastExtensionOrAppendsOne) {
    EXPECT_EQ(WithExtension("/p/drawing.txt", ".xml"), "/p/drawing.xml");
    EXPECT_EQ(WithExtension("/p/study.png", ".bmp"), "/p/study.bmp");
    EXPECT_EQ(WithExtension("/p/study", ".bmp"), "/p/study.bmp");
    EXPECT_EQ(WithExtension("/p/a.b.c", ".xml"), "/p/a.b.xml");
    EXPECT_EQ(WithExtension("/p.d/name", ".xml"), "/p.d/name.xml");
}

} // namespace
} // namespace brastelin
