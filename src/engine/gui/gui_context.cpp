/*
 * Feeds ImGui with the engine's input and turns its output into a DrawList. The constructor makes
 * the context, loads two fonts into it and builds their atlas. After that BeginFrame copies in the
 * screen size, time, pointer and keys, EndFrame finishes the frame, and Picture converts the
 * result when asked. ImGui counts y from the top and the engine from the bottom, so y is flipped
 * on the way in and again on the way out.
 */
#include "engine/gui/gui_context.h"

#include <imgui.h>

#include <algorithm>

#include "engine/files/files.h"
#include "engine/input/input.h"
#include "engine/loop/time.h"

namespace engine {
namespace {

// The keys ImGui hears of, apart from Control and Shift, which have flags of their own. The
// constructor maps each to the engine's key number and BeginFrame reports its state under that
// same number, so both must go by this table.
constexpr std::pair<ImGuiKey, Key> kKeys[] = {{ImGuiKey_LeftArrow, Key::LeftArrow},
                                              {ImGuiKey_RightArrow, Key::RightArrow},
                                              {ImGuiKey_Home, Key::Home},
                                              {ImGuiKey_End, Key::End},
                                              {ImGuiKey_Delete, Key::Delete},
                                              {ImGuiKey_Backspace, Key::Backspace},
                                              {ImGuiKey_Enter, Key::Return},
                                              {ImGuiKey_KeyPadEnter, Key::KeypadEnter},
                                              {ImGuiKey_A, Key::A},
                                              {ImGuiKey_C, Key::C},
                                              {ImGuiKey_V, Key::V},
                                              {ImGuiKey_X, Key::X}};

ImFont* LoadFont(const std::string& file) {
  // Latin, Cyrillic, a box, two stars and a ticked box.
  static constexpr ImWchar kRanges[] = {0x20,   0xFF,   0x400,  0x45F,  0x25A1, 0x25A1,
                                        0x2605, 0x2606, 0x2611, 0x2611, 0};
  const std::string path = "/usr/share/fonts/truetype/dejavu/" + file;
  ImFontConfig config;
  config.OversampleH = 1;
  // The built-in font, used when the file is missing, takes its size from here.
  config.SizePixels = GuiContext::kFontPixels;
  ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
  if (!FileExists(path)) return fonts.AddFontDefault(&config);
  // The atlas keeps a pointer to the ranges until it is built, so `kRanges` has to be static.
  return fonts.AddFontFromFileTTF(path.c_str(), GuiContext::kFontPixels, &config, kRanges);
}

Asset<Texture> MakeFontTexture() {
  unsigned char* alpha = nullptr;
  int width = 0;
  int height = 0;
  ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&alpha, &width, &height);
  // The pixels start out white and opaque and then take the glyph coverage as their alpha, so a
  // vertex colour tints them to exactly that colour.
  Image image(width, height, Color32());
  for (Color32& pixel : image.pixels) pixel.a = *alpha++;
  return std::make_shared<Texture>(std::move(image), TextureOptions{.mipmaps = false});
}

Color32 Unpack(ImU32 color) {
  // The shift brings a channel down to the lowest byte and the cast cuts off those above it.
  const auto channel = [color](int shift) { return static_cast<uint8_t>(color >> shift); };
  return {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT),
          channel(IM_COL32_A_SHIFT)};
}

}  // namespace

// The context has to come first among the members, because LoadFont adds to the atlas of the
// current context.
GuiContext::GuiContext()
    : context_(ImGui::CreateContext()),
      regular_(LoadFont("DejaVuSans.ttf")),
      bold_(LoadFont("DejaVuSans-Bold.ttf")) {
  ImGuiIO& io = ImGui::GetIO();
  // Keeps ImGui from storing its window layout in a file.
  io.IniFilename = nullptr;
  // A promise that `VtxOffset` is honoured, as Picture does. It lets one list have more vertices
  // than a 16-bit index can reach.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  io.Fonts->Build();
  for (const auto& [theirs, ours] : kKeys) io.KeyMap[theirs] = static_cast<int>(ours);
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowBorderSize = 0;
  style.WindowPadding = style.ItemSpacing = {4, 4};
  style.FrameRounding = 4;
}

GuiContext::~GuiContext() { ImGui::DestroyContext(context_); }

void GuiContext::BeginFrame() {
  const Input& input = Get<Input>();
  const ScreenSize screen = Engine::Current().Screen();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
  // ImGui needs a time step above zero, so a frame in which no time passed counts as 0.0001
  // seconds.
  io.DeltaTime = std::max(time::UnscaledDelta(), 1e-4f);
  // On a screen 600 high, a pointer at y 550 from the bottom is at 50 from the top.
  io.MousePos = {input.MousePosition().x, io.DisplaySize.y - input.MousePosition().y};
  io.MouseDown[0] = input.IsMouseButtonHeld(0);
  io.MouseWheel = input.ScrollDelta();
  io.KeyCtrl = input.IsKeyHeld(Key::LeftControl) || input.IsKeyHeld(Key::RightControl);
  io.KeyShift = input.IsKeyHeld(Key::LeftShift) || input.IsKeyHeld(Key::RightShift);
  for (const auto& [theirs, ours] : kKeys)
    io.KeysDown[static_cast<int>(ours)] = input.IsKeyHeld(ours);
  io.AddInputCharactersUTF8(input.TypedText().c_str());
  ImGui::NewFrame();
}

void GuiContext::EndFrame() { ImGui::Render(); }

const DrawList& GuiContext::Picture() {
  picture_.Clear();
  const ImDrawData* data = ImGui::GetDrawData();
  // Before the first finished frame there is no data, and the answer is an empty list.
  if (!data) return picture_;
  // Made once, at the first picture, and then kept; a font added later would not be in it.
  if (!fontTexture_) fontTexture_ = MakeFontTexture();
  const float height = data->DisplaySize.y;
  for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
    for (const ImDrawCmd& command : list->CmdBuffer) {
      vertices_.clear();
      indices_.clear();
      // Each index becomes a vertex of its own, so the new indices just count up. A quad of 4
      // vertices and 6 indices turns into 6 vertices.
      for (uint32_t i = 0; i < command.ElemCount; ++i) {
        const ImDrawVert& vertex =
            list->VtxBuffer.Data[command.VtxOffset + list->IdxBuffer.Data[command.IdxOffset + i]];
        vertices_.push_back({{vertex.pos.x, height - vertex.pos.y, 0},
                             {vertex.uv.x, vertex.uv.y},
                             Unpack(vertex.col)});
        indices_.push_back(i);
      }
      const ImVec4 clip = command.ClipRect;
      // The clip comes as left, top, right and bottom. At height 600, (10, 20, 110, 50) becomes x
      // 10, y 550, width 100 and height 30.
      picture_.PushClip({clip.x, height - clip.w, clip.z - clip.x, clip.w - clip.y});
      picture_.AddTriangles(vertices_, indices_, {.texture = fontTexture_});
      picture_.PopClip();
    }
  }
  return picture_;
}

}  // namespace engine
