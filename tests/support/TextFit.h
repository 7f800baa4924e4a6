/*
 * Lays out every visible label on a scene's canvases for one screen size and collects written
 * faults where the letters don't fit. Each canvas is walked once to record the box and visibility
 * of its objects and to gather its labels, and only then are the labels judged against those
 * boxes. A label's arrangement reveals hidden lines and broken words, while the quads it paints
 * give the extent of its ink. Faults and label paths build up over successive walks, so one
 * checker can follow a scene through many moments.
 */
#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SnapCarousel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace quorvale::testing {

// Finds the labels of a scene that do not fit: lines that truncation hides, words broken in two,
// letters outside the label's own box, outside a mask, outside a panel or button they stand on, or
// half over a picture beside them. The letters are where the engine itself draws them.
class TextFitCheck {
public:
    explicit TextFitCheck(engine::Vec2 screen) : screen_(screen) {}

    // Checks every label drawn on the scene's canvases now; `where` names the moment in the report.
    void Walk(const engine::Scene& scene, const std::string& where) {
        for (engine::Transform* root : scene.roots()) {
            for (engine::Canvas* canvas : root->gameObject().GetComponentsInChildren<engine::Canvas>()) {
                WalkCanvas(*canvas, where);
            }
        }
    }

    // One line per fault, the first moment it was seen.
    const std::vector<std::string>& faults() const { return faults_; }
    // Counts distinct paths, so a label seen in several walks, or two labels with the same path,
    // count once.
    int labelsChecked() const { return static_cast<int>(checked_.size()); }

private:
    // Screen rectangles from the top-left corner, as the draw list has them.
    struct Box {
        float x0, y0, x1, y1;
        // Half a unit of overhang per side is tolerated: ink ending at 100.4 is inside a box
        // ending at 100, ink ending at 100.6 is not.
        bool Inside(const Box& outer) const {
            constexpr float kSlack = 0.5f;
            return x0 >= outer.x0 - kSlack && y0 >= outer.y0 - kSlack && x1 <= outer.x1 + kSlack &&
                   y1 <= outer.y1 + kSlack;
        }
        // Has no slack, and shared edges count: ink ending at 50 meets a picture that starts at
        // 50.
        bool Meets(const Box& other) const {
            return x0 <= other.x1 && other.x0 <= x1 && y0 <= other.y1 && other.y0 <= y1;
        }
    };
    struct Drawn {
        Box box;
        bool visible = false;
    };

    // UI rectangles measure y upwards and the draw list downwards, so the top edge comes from
    // yMax: on a screen 600 high, y from 100 to 150 becomes 450 to 500.
    Box BoxOf(const engine::Rect& r) const { return {r.x, screen_.y - r.yMax(), r.xMax(), screen_.y - r.y}; }

    static bool ShowsSomething(const engine::GameObject& object, float alpha) {
        if (alpha <= 0.0f) {
            return false;
        }
        for (const engine::Image* image : object.GetComponents<engine::Image>()) {
            // A sprite counts whatever the image's tint; without one, the plain colour must have
            // some alpha.
            if (image->enabled() && (image->sprite() || image->color().a > 0.0f)) {
                return true;
            }
        }
        return false;
    }

    // A list or carousel that scrolls shows part of its content at a time, cut at its edges.
    static bool Scrolls(const engine::GameObject& object) {
        return object.GetComponent<engine::ScrollView>() != nullptr ||
               object.GetComponent<engine::SnapCarousel>() != nullptr;
    }
    static bool InScroller(const engine::GameObject& object) {
        // Starts at the parent, so a scroller on the object itself doesn't count.
        for (const engine::Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
            if (Scrolls(t->gameObject())) {
                return true;
            }
        }
        return false;
    }

    void WalkCanvas(const engine::Canvas& canvas, const std::string& where) {
        std::map<const engine::GameObject*, Drawn> drawn;
        std::vector<std::pair<const engine::Text*, engine::UiNode>> labels;
        engine::WalkUiTree(
            canvas, engine::Canvas::RootPlacementFor(screen_), [&](const engine::UiNode& node) {
                // Invisible objects are recorded too; the checks skip them by the flag.
                drawn[node.object] = {BoxOf(node.screenRect), ShowsSomething(*node.object, node.alpha)};
                const engine::Text* text = node.object->GetComponent<engine::Text>();
                if (text != nullptr && text->enabled() && !text->text().empty() && node.alpha > 0.0f) {
                    labels.emplace_back(text, node);
                }
            });
        // Waits for the walk to finish, because a label may be compared with a sibling visited
        // after it.
        for (const auto& [text, node] : labels) {
            CheckLabel(*text, node, drawn, where);
        }
    }

    void CheckLabel(const engine::Text& text, const engine::UiNode& node,
                    const std::map<const engine::GameObject*, Drawn>& drawn, const std::string& where) {
        const engine::GameObject& object = text.gameObject();
        const std::string path = PathOf(object);
        checked_.insert(path);
        auto fault = [&](const std::string& what) {
            // The key leaves out the moment and the text, so a fault that persists or returns with
            // other wording is listed only once.
            if (reported_.insert(path + what).second) {
                faults_.push_back(path + " \"" + text.text() + "\": " + what + " (" + where + ")");
            }
        };
        const engine::Text::Arrangement arrangement = text.Arrange(node);
        if (arrangement.shown < arrangement.lines.size()) {
            fault("cut after line " + std::to_string(arrangement.shown) + " of " +
                  std::to_string(arrangement.lines.size()));
        }
        const std::u32string& letters = text.codePoints();
        for (size_t i = 0; i + 1 < arrangement.lines.size(); ++i) {
            const engine::TextLine& line = arrangement.lines[i];
            // A break at a space leaves a gap between the lines: "ab cd" gives 0 to 2 and 3 to 5.
            // Ranges that join, such as 0 to 2 and 2 to 4 in "abcd", split a word, unless a hyphen
            // ends the line. The test for a non-empty line also keeps the index below from falling
            // before its start.
            if (line.end == arrangement.lines[i + 1].begin && line.end > line.begin &&
                letters[line.end - 1] != U'-') {
                fault("a word broken in two at line " + std::to_string(i + 1));
            }
        }
        engine::DrawList quads;
        engine::UiPainter painter(quads, screen_.y);
        text.Populate(node, painter);
        if (quads.quads.empty()) {
            return;
        }
        // Starts inside out, so the first quad sets all four sides.
        Box ink{1e9f, 1e9f, -1e9f, -1e9f};
        for (const engine::DrawQuad& quad : quads.quads) {
            ink = {std::min(ink.x0, quad.target.x), std::min(ink.y0, quad.target.y),
                   std::max(ink.x1, quad.target.xMax()), std::max(ink.y1, quad.target.yMax())};
        }
        if (!ink.Inside(BoxOf(node.screenRect))) {
            fault("runs out of its box");
        }
        // Being cut at the edge is normal for scrolled content, so the clip is not tested there.
        if (!InScroller(object) && !ink.Inside(BoxOf(node.clip))) {
            fault("cut by a mask");
        }
        // What the label stands on holds it whole; a picture beside it is not touched.
        for (const engine::Transform* up = object.transform().parent();
             up != nullptr && !Scrolls(up->gameObject()); up = up->parent()) {
            // Climbing stops at the nearest scroller, so panels within a list are still checked
            // but the list and whatever holds it are not.
            auto it = drawn.find(&up->gameObject());
            if (it != drawn.end() && it->second.visible && !ink.Inside(it->second.box)) {
                fault("runs over the edge of " + up->gameObject().name());
            }
        }
        if (const engine::Transform* parent = object.transform().parent()) {
            for (const engine::Transform* sibling : parent->children()) {
                auto it = drawn.find(&sibling->gameObject());
                if (&sibling->gameObject() == &object || it == drawn.end() || !it->second.visible) {
                    continue;
                }
                // Ink wholly within a sibling stands on it and passes. Over a picture from 0 to
                // 100, ink from 20 to 80 is fine, but 90 to 120 is a fault.
                if (ink.Meets(it->second.box) && !ink.Inside(it->second.box)) {
                    fault("touches " + sibling->gameObject().name());
                }
            }
        }
    }

    static std::string PathOf(const engine::GameObject& object) {
        std::string path = object.name();
        for (const engine::Transform* up = object.transform().parent(); up != nullptr; up = up->parent()) {
            path = up->gameObject().name() + "/" + path;
        }
        return path;
    }

    engine::Vec2 screen_;
    std::vector<std::string> faults_;
    std::set<std::string> reported_;
    std::set<std::string> checked_;
};

} // namespace quorvale::testing
