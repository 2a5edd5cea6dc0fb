// A Layout whose content directory is a scratch folder, with the manager in
// modify mode and the creation panel open: the user fills in the panel,
// presses "Create Dirs" and reads the status canvas, the messages, the disk
// and, once the panel is closed, the catalogue.
#pragma once

#include "support/dirvane_session.h"
#include "support/layout_dirs.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace creation {

// The host options for a Layout of the era.
inline layoutsim::HostOptions InEra(layoutsim::HostOptions options, layoutsim::Era era)
{
    options.era = era;
    return options;
}

constexpr const char *CreateStatusLine = "#6";
constexpr int BaseDefault = 0, BaseRootOnly = 1, BaseTemplate = 2;
// The host palette colours of the status texts.
constexpr int WhiteText = 4140, YellowText = 4146;
const std::string CheckImage = "\003(i:MIMG_CHECKMARK)";

// A status text and the width of the blue bar drawn with it; -1 for a
// failure, drawn on red without a bar.
using Step = std::pair<std::string, int>;
using Row = std::vector<std::string>;

class CreationTest : public ::testing::Test {
protected:
    // In a Layout of the era: 9.6 unless the test asks for another.
    explicit CreationTest(layoutsim::Era era = layoutsim::Era::Layout96)
        : session(InEra(dirs.Options(dirs.Content.Path()), era))
    {
    }

    LayoutDirs dirs;
    ScratchDir files; // templates and examples, away from the content folder
    DirvaneSession session;

    void SetUp() override
    {
        session.Start();
        ASSERT_TRUE(session.Host().click("Modify Dirs"));
        ASSERT_TRUE(session.Host().click("Create"));
        ASSERT_EQ(session.Host().topPanel()->title, "Create Content Directory Structure");
    }

    // Fills in the panel as the user does; "Template" only for the template base.
    void FillIn(const std::string &root, int base, bool add, const std::string &templatePath = "")
    {
        ASSERT_TRUE(session.Host().type("Content Root", root));
        ASSERT_TRUE(session.Host().choose("Base", base));
        if (base == BaseTemplate) {
            ASSERT_TRUE(session.Host().type("Template", templatePath));
        }
        if ((session.Control("Add To List").value == 1) != add) {
            ASSERT_TRUE(session.Host().click("Add To List"));
        }
    }

    void CreateDirs() { ASSERT_TRUE(session.Host().click("Create Dirs")); }

    // The path of something in the content folder.
    std::string InContent(const std::string &relative) const { return dirs.Content.Inside(relative); }

    // The text with "{content}" replaced by Layout's content directory,
    // "{contentName}" by its last part and "{files}" by the files' folder.
    std::string Expand(std::string text) const
    {
        const std::string &content = dirs.Content.Path();
        const std::pair<std::string, std::string> keys[] = {
            {"{contentName}", content.substr(content.rfind('\\') + 1)},
            {"{content}", content},
            {"{files}", files.Path()},
        };
        for (const auto &[key, value] : keys)
            for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
                text.replace(at, key.size(), value);
        return text;
    }

    // The transcript's message boxes and questions, in order.
    std::vector<std::string> Messages()
    {
        std::vector<std::string> shown;
        for (const std::string &line : session.Host().transcript())
            if (line.rfind("message: ", 0) == 0 || line.rfind("question: ", 0) == 0)
                shown.push_back(line);
        return shown;
    }

    // What the status canvas shows now: its text, and the bar width, -1 for
    // none, the background red for a failure.
    struct Shown {
        std::string text;
        int colour = 0;
        bool red = false;
        int bar = -1;
    };
    Shown Status()
    {
        const layoutsim::ControlView canvas = session.Control(CreateStatusLine);
        Shown shown;
        if (!canvas.drawing.texts.empty()) {
            shown.text = canvas.drawing.texts.back().text;
            shown.colour = canvas.drawing.texts.back().colour;
        }
        for (const layoutsim::DrawnBox &box : canvas.drawing.boxes) {
            shown.red = shown.red || (box.r == 175 && box.g == 0 && box.b == 0);
            if (box.r == 0 && box.g == 60 && box.b == 150)
                shown.bar = box.w;
        }
        return shown;
    }

    // Every status the last action drew, with its bar, in order (-2 for a
    // text drawn without a background of its own).
    std::vector<Step> Steps()
    {
        const layoutsim::DrawingRecord drawn = session.Control(CreateStatusLine).actionDrawing;
        std::vector<int> bars;
        for (const layoutsim::DrawnBox &box : drawn.boxes) {
            if (box.r == 0 && box.g == 60 && box.b == 150)
                bars.push_back(box.w);
            else if (box.r == 175 && box.g == 0 && box.b == 0)
                bars.push_back(-1);
        }
        std::vector<Step> steps;
        for (std::size_t i = 0; i < drawn.texts.size(); ++i)
            steps.emplace_back(drawn.texts[i].text, i < bars.size() ? bars[i] : -2);
        return steps;
    }

    // Closes the creation panel; the catalogue's rows on the main panel.
    std::vector<Row> CatalogueAfterClosing()
    {
        EXPECT_TRUE(session.Host().close());
        EXPECT_EQ(session.Host().topPanel()->title.rfind("Dirvane", 0), 0u);
        return session.Control("Available Content Dirs").rows;
    }
};

} // namespace creation
