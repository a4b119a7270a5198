/*
 * Runs one ImGui frame in each LateUpdate and builds the controls on it. RunPass drops the records
 * of the last pass, opens a window as large as the screen and raises Pass, whose listeners call
 * the controls. Controls in sight and areas leave their rectangles in shown_ and areas_, which
 * stay until the next pass; from them Find and the pointer router's question, Covers, are
 * answered. The picture is handed over separately, when Graphics collects overlays.
 */
#include "engine/gui/gui.h"

#include <fmt/format.h>
#include <imgui.h>

#include <algorithm>

#include "engine/base/utf8.h"
#include "engine/gui/gui_context.h"
#include "engine/render/graphics.h"
#include "engine/text/rich_text.h"
#include "engine/ui/input/pointer_router.h"

namespace engine {
namespace {

constexpr int kOverlayOrder = 1000;
constexpr ImGuiWindowFlags kFixedWindow =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse;

/// Runs its code when the scope ends, however that happens.
template <class Code>
struct Finally {
  ~Finally() { code(); }
  Code code;
};

ImU32 Pack(Color color) {
  return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

// Flips y, so the lower edge `max.y` becomes the rectangle's origin. On a display 600 high, (10,
// 20) to (110, 50) gives x 10, y 550, width 100 and height 30.
Rect FromTopLeft(Vec2 min, Vec2 max) {
  return {min.x, ImGui::GetIO().DisplaySize.y - max.y, max.x - min.x, max.y - min.y};
}

Vec2 ToVec2(ImVec2 point) { return {point.x, point.y}; }

/// A control's text, which may have several lines.
class Caption {
 public:
  Caption(std::string_view text, const GuiStyle& style, const GuiContext& context)
      : style_(style), context_(context) {
    ReadRichText(text, {.size = style.fontSize, .bold = style.bold}, characters_);
  }

  Vec2 Size() const {
    return Walk([](const StyledCharacter&, Vec2) {});
  }

  void Draw(Vec2 topLeft) const {
    Walk([&](const StyledCharacter& character, Vec2 at) {
      context_.FontOf(character.bold)
          .RenderChar(ImGui::GetWindowDrawList(), style_.fontSize,
                      {topLeft.x + at.x, topLeft.y + at.y},
                      Pack(character.color.value_or(style_.textColor)),
                      static_cast<ImWchar>(character.code));
    });
  }

  // Line breaks stay in, so Find must be given them too for a caption of several lines.
  std::string PlainText() const {
    std::u32string codes;
    for (const StyledCharacter& character : characters_) codes += character.code;
    return EncodeUtf8(codes);
  }

 private:
  // Size and Draw share this walk, so the measured box fits what is drawn. `visit` gets the pen
  // position before each character and is not called for line breaks. The height counts the last
  // line as well: two lines at size 16 give 32.
  Vec2 Walk(auto visit) const {
    Vec2 pen;
    float width = 0;
    for (const StyledCharacter& character : characters_) {
      if (character.code == '\n') {
        pen = {0, pen.y + style_.fontSize};
        continue;
      }
      visit(character, pen);
      const ImFont& font = context_.FontOf(character.bold);
      // Advances are stored for the size the font was rasterised at. An advance of 20 in a font of
      // 32 pixels moves the pen by 10 at size 16.
      pen.x += font.GetCharAdvance(static_cast<ImWchar>(character.code)) * style_.fontSize /
               font.FontSize;
      width = std::max(width, pen.x);
    }
    return {width, pen.y + style_.fontSize};
  }

  // References, so a caption must not outlive the style and context it was made with.
  const GuiStyle& style_;
  const GuiContext& context_;
  std::vector<StyledCharacter> characters_;
};

// InputText calls this when the text needs another length. Resizing can move the string's storage,
// so `Buf` must point at the new place before InputText goes on writing.
int GrowText(ImGuiInputTextCallbackData* data) {
  auto& text = *static_cast<std::string*>(data->UserData);
  text.resize(data->BufTextLen);
  data->Buf = text.data();
  return 0;
}

}  // namespace

Gui::Gui() : context_(std::make_unique<GuiContext>()) {
  Engine::Current().Phase(FramePhase::LateUpdate).Add(this, &Gui::RunPass);
  Get<PointerRouter>().isCovered = {this, &Gui::Covers};
  // Picture converts the frame only when asked here, not as part of RunPass.
  Get<Graphics>().CollectingOverlays.Add(
      this, [this] { Get<Graphics>().SubmitOverlay(context_->Picture(), kOverlayOrder); });
}

// Defined here because the unique_ptr can delete a GuiContext only where that type is complete.
Gui::~Gui() = default;

void Gui::Area(Rect pixels, const std::function<void()>& content) {
  ImGui::SetNextWindowPos({pixels.x, pixels.y});
  ImGui::SetNextWindowSize({pixels.width, pixels.height});
  // The number is the window's identity for ImGui. Areas must come in the same order in each pass
  // to keep their state, such as a scroll position.
  ImGui::Begin(fmt::format("area {}", areas_.size()).c_str(), nullptr, kFixedWindow);
  const Finally end{[] { ImGui::End(); }};
  // Recorded before `content` runs, so that an area opened inside it gets the next number.
  areas_.push_back(FromTopLeft(pixels.Min(), pixels.Max()));
  content();
}

void Gui::Row(const std::function<void()>& content) {
  // A row inside a row joins the outer one: its controls go on along the same line, and only the
  // outer call closes the row.
  if (rowLength_) return content();
  rowLength_ = 0;
  const Finally end{[this] { rowLength_.reset(); }};
  content();
}

void Gui::Scroll(float scrollbarWidth, const std::function<void()>& content) {
  ImGui::GetStyle().ScrollbarSize = scrollbarWidth;
  ImGui::BeginChild("scroll", {}, false, ImGuiWindowFlags_HorizontalScrollbar);
  const Finally end{[] { ImGui::EndChild(); }};
  content();
}

void Gui::Space(float pixels) {
  // A space counts as a control, so what follows it in a row stays on the same line.
  NextControl();
  ImGui::Dummy(rowLength_ ? ImVec2(pixels, 0) : ImVec2(0, pixels));
}

void Gui::Label(std::string_view text, const GuiStyle& style) { Box(text, style, false); }

bool Gui::Button(std::string_view text, const GuiStyle& style) { return Box(text, style, true); }

std::string Gui::TextField(std::string_view name, std::string text, const GuiStyle& style) {
  // The label "##text" is the same for each field; the pushed number tells them apart.
  ImGui::PushID(NextControl());
  // A style of 16 over fonts rasterised at 32 needs a scale of 0.5. The scale stays on the window,
  // but captions pass their own size when they draw.
  ImGui::SetWindowFontScale(style.fontSize / GuiContext::kFontPixels);
  // Centres the text in a fixed height: height 30 with font size 16 leaves 7 above. A height below
  // the font size would give a negative padding, which is raised to 0 below.
  const float above = style.height > 0 ? (style.height - style.fontSize) / 2 : GuiStyle::kPadding;
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {GuiStyle::kPadding, std::max(0.0f, above)});
  ImGui::SetNextItemWidth(style.width > 0 ? style.width : -1);
  // The string's own terminator supplies the extra byte of the buffer.
  ImGui::InputText("##text", text.data(), text.size() + 1, ImGuiInputTextFlags_CallbackResize,
                   GrowText, &text);
  ImGui::PopStyleVar();
  ImGui::PopID();
  NoteShown(std::string(name));
  return text;
}

// Measures the text alone. A control that takes its own width is 12 pixels wider, for the padding
// on both sides.
float Gui::TextWidth(std::string_view text, const GuiStyle& style) const {
  return Caption(text, style, *context_).Size().x;
}

bool Gui::IsTyping() const { return ImGui::GetIO().WantTextInput; }

std::optional<Rect> Gui::Find(std::string_view text) const {
  const auto found = std::ranges::find(shown_, text, &Shown::text);
  return found == shown_.end() ? std::nullopt : std::optional(found->rect);
}

void Gui::RunPass() {
  // The sizes of these records and the count give areas and controls their identities, so they
  // must start from zero in each pass for ImGui to recognise them again.
  shown_.clear();
  areas_.clear();
  controlCount_ = 0;
  context_->BeginFrame();
  ImGui::SetNextWindowPos({});
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  // This window fills the screen, so it has no background that would hide the scene, and a click
  // on it must not raise it above the areas.
  ImGui::Begin(
      "screen", nullptr,
      kFixedWindow | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoBringToFrontOnFocus);
  Pass.Raise(*this);
  ImGui::End();
  context_->EndFrame();
}

// The window of the whole screen is not in `areas_`. Outside an area only the controls in sight
// hold pointers back, while an area does so over its whole panel.
bool Gui::Covers(Vec2 point) const {
  const auto holds = [point](const Rect& rect) { return rect.Contains(point); };
  return std::ranges::any_of(areas_, holds) || std::ranges::any_of(shown_, holds, &Shown::rect);
}

// The first control of a row starts a new line; the later ones are put beside the one before.
int Gui::NextControl() {
  if (rowLength_ && (*rowLength_)++ > 0) ImGui::SameLine();
  return controlCount_++;
}

// Labels and buttons both reserve their place with an invisible button and paint over it; a label
// just drops the click.
bool Gui::Box(std::string_view text, const GuiStyle& style, bool clickable) {
  const Caption caption(text, style, *context_);
  const Vec2 textSize = caption.Size();
  const Vec2 needed = textSize + 2 * GuiStyle::kPadding;
  // A fixed width is taken as it is, even when the text is wider, but the height does not go below
  // the text: two lines of 16 in a height of 20 get 32.
  const Vec2 size(style.width > 0 ? style.width : needed.x,
                  style.height > 0 ? std::max(style.height, textSize.y) : needed.y);
  ImGui::PushID(NextControl());
  const bool clicked = ImGui::InvisibleButton("box", {size.x, size.y}) && clickable;
  ImGui::PopID();
  // An item scrolled out of sight has still taken its room in the layout, but is neither painted
  // nor recorded.
  if (!ImGui::IsItemVisible()) return clicked;

  const ImGuiCol face = ImGui::IsItemActive() ? ImGuiCol_ButtonActive : ImGuiCol_Button;
  // A style's own background wins, and then a press does not change the colour. A label without
  // one gets 0, which is fully transparent.
  const ImU32 background = style.background ? Pack(*style.background)
                           : clickable      ? ImGui::GetColorU32(face)
                                            : 0;
  ImGui::GetWindowDrawList()->AddRectFilled(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                                            background, ImGui::GetStyle().FrameRounding);
  // For a box of 100 by 30 and text of 40 by 16 the spare is (30, 7). Centred text starts 30 from
  // the left, other text 6; both start 7 from the top.
  const Vec2 spare = (size - textSize) / 2.0f;
  caption.Draw(ToVec2(ImGui::GetItemRectMin()) +
               Vec2(style.centered ? spare.x : GuiStyle::kPadding, spare.y));
  NoteShown(caption.PlainText());
  return clicked;
}

// Reads ImGui's last item, so it must run before another item is made. The rectangle is cut to the
// window's clip: an item from y 90 to 120 under a clip that ends at 100 is kept as 10 high, and
// one wholly outside is not kept.
void Gui::NoteShown(std::string text) {
  const ImDrawList& window = *ImGui::GetWindowDrawList();
  const Vec2 min = glm::max(ToVec2(ImGui::GetItemRectMin()), ToVec2(window.GetClipRectMin()));
  const Vec2 max = glm::min(ToVec2(ImGui::GetItemRectMax()), ToVec2(window.GetClipRectMax()));
  if (min.x < max.x && min.y < max.y) shown_.push_back({std::move(text), FromTopLeft(min, max)});
}

}  // namespace engine
