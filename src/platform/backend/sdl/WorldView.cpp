/*
 * Draws a DrawList's solids and the sky behind them, with one GL program for each of the two and a
 * fine and a coarse mesh per shape. Init must have built these before Draw does anything. Draw
 * sets what holds for the whole frame, then culls and draws solid by solid, and fills the
 * remaining pixels with the sky. The target, viewport and scissor box are the caller's to set.
 */
#include "platform/backend/sdl/WorldView.h"

#include <cmath>
#include <cstddef>

#include "platform/backend/sdl/GlDevice.h"
#include "platform/backend/sdl/WorldCulling.h"

namespace qm {

namespace {
// Light runs from 0.55 on faces turned from the sun to 1.0 on faces square to it; uSun points the
// way the light travels.
const char* kShapeVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;
uniform vec3 uSun;
flat out float vLight;  // the three corners of a face share its normal
out vec3 vEye;
void main() {
  vec4 eye = uView * uModel * vec4(aPosition, 1.0);
  vLight = 0.55 + 0.45 * max(dot(normalize(uNormalMatrix * aNormal), -uSun), 0.0);
  vEye = eye.xyz;  // the distance is taken per pixel: the ground's corners are far from every point of it
  gl_Position = uProjection * eye;
}
)";

// Fog is mixed in after the light: with a range of 10 to 30, a point 20 from the eye is half fog.
// The max avoids dividing by zero when both ends are equal.
const char* kShapeFragment = R"(#version 330 core
flat in float vLight;
in vec3 vEye;
uniform vec4 uColor;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 outColor;
void main() {
  float fog = clamp((length(vEye) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
  outColor = vec4(mix(uColor.rgb * vLight, uFogColor, fog), uColor.a);
}
)";

// One triangle over the whole frame at the far end of the depth range, so that it fills only
// what the solids left; the gradient runs from the horizon (middle) up.
const char* kSkyVertex = R"(#version 330 core
uniform float uUp;
out float vHeight;
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
  vHeight = p.y * uUp;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 330 core
in float vHeight;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 outColor;
void main() { outColor = vec4(mix(uHorizon, uTop, clamp(vHeight, 0.0, 1.0)), 1.0); }
)";

// Mat4 is stored by rows, hence GL_TRUE. The program must already be in use, since glUniform
// writes to the current one.
void SetMatrix(GLuint program, const char* name, const Mat4& m) {
  glUniformMatrix4fv(glGetUniformLocation(program, name), 1, GL_TRUE, &m.m[0][0]);
}
void SetColor3(GLuint program, const char* name, Color c) {
  glUniform3f(glGetUniformLocation(program, name), c.r, c.g, c.b);
}
}  // namespace

// Camera z becomes w, and depth runs from -1 at the near clip to 1 at the far one. For clips 1 and
// 3 the depth row is 2z - 3, which over z gives -1 at 1 and 1 at 3. The clips must differ.
Mat4 Projection(float fieldOfView, float aspect, float nearClip, float farClip) {
  float f = 1.0f / std::tan(fieldOfView * Calc::Deg2Rad / 2);
  Mat4 p;
  p.m[0][0] = f / aspect;
  p.m[1][1] = f;
  p.m[2][2] = (farClip + nearClip) / (farClip - nearClip);
  p.m[2][3] = -2 * farClip * nearClip / (farClip - nearClip);
  p.m[3][2] = 1;
  p.m[3][3] = 0;
  return p;
}

WorldView::~WorldView() {
  if (!shapeProgram_) return;
  for (auto* set : {&meshes_, &coarseMeshes_})
    for (Mesh& m : *set) {
      glDeleteBuffers(1, &m.vbo);
      glDeleteVertexArrays(1, &m.vao);
    }
  glDeleteVertexArrays(1, &skyVao_);
  glDeleteProgram(shapeProgram_);
  glDeleteProgram(skyProgram_);
}

bool WorldView::Init(std::string* error) {
  if (shapeProgram_) return true;
  shapeProgram_ = BuildProgram(kShapeVertex, kShapeFragment, error);
  skyProgram_ = shapeProgram_ ? BuildProgram(kSkyVertex, kSkyFragment, error) : 0;
  if (!skyProgram_) return false;
  // The sky shader makes its corners from gl_VertexID, but a core profile still needs a vertex
  // array bound to draw, so this one stays empty.
  glGenVertexArrays(1, &skyVao_);
  for (size_t k = 0; k < meshes_.size(); ++k)
    for (bool coarse : {false, true}) {
      const ShapeMesh& src = ShapeMeshOf(static_cast<ShapeKind>(k), coarse);
      Mesh& m = (coarse ? coarseMeshes_ : meshes_)[k];
      glGenVertexArrays(1, &m.vao);
      glGenBuffers(1, &m.vbo);
      glBindVertexArray(m.vao);
      glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(src.size() * sizeof(MeshVertex)), src.data(), GL_STATIC_DRAW);
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
      glEnableVertexAttribArray(1);
      glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                            reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
      m.count = static_cast<GLsizei>(src.size());
    }
  glBindVertexArray(0);
  return true;
}

void WorldView::Draw(const DrawList& list, int width, int height, bool topRowFirst) {
  if (!shapeProgram_ || width <= 0 || height <= 0) return;
  glDisable(GL_BLEND);
  // The clear obeys the scissor box and needs the depth mask on. Colour is not cleared, since
  // solids and sky together cover the whole box.
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  // Camera space has z forward, which mirrors GL's eye space: the outside faces turn clockwise,
  // and the other way round again when the picture is turned over.
  glFrontFace(topRowFirst ? GL_CCW : GL_CW);
  glUseProgram(shapeProgram_);
  const ViewEye& eye = list.eye;
  SetMatrix(shapeProgram_, "uView", eye.worldToCamera);
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  Mat4 projection = Projection(eye.fieldOfView, aspect, eye.nearClip, eye.farClip);
  // With the y row negated, the view's top lands at clip y -1, the target's first row.
  if (topRowFirst)
    for (float& v : projection.m[1]) v = -v;
  SetMatrix(shapeProgram_, "uProjection", projection);
  Vec3 sun = look.sunDirection.normalized();
  glUniform3f(glGetUniformLocation(shapeProgram_, "uSun"), sun.x, sun.y, sun.z);
  SetColor3(shapeProgram_, "uFogColor", look.fog);
  glUniform2f(glGetUniformLocation(shapeProgram_, "uFogRange"), look.fogStart, look.fogEnd);
  GLint model = glGetUniformLocation(shapeProgram_, "uModel");
  GLint normal = glGetUniformLocation(shapeProgram_, "uNormalMatrix");
  GLint color = glGetUniformLocation(shapeProgram_, "uColor");
  for (const DrawItem3D& s : list.items3d) {
    // The size is the whole view's even when the scissor box is small, so a part drawn again gets
    // the same meshes as a full frame. A radius of exactly 12 pixels takes the fine mesh.
    const SolidOnScreen seen = OnScreen(s, eye, aspect, height);
    if (!seen.seen) continue;
    const Mesh& m = (seen.pixels < kCoarseBelowPixels ? coarseMeshes_ : meshes_)[static_cast<size_t>(s.kind)];
    glUniformMatrix4fv(model, 1, GL_TRUE, &s.world.m[0][0]);
    Mat4 inv = s.world.inverse();  // normals go by the inverse transpose
    float n[9];
    // Row r of n is column r of the inverse: a solid stretched by 2 along x has its normals' x
    // halved before the shader normalizes them.
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) n[r * 3 + c] = inv.m[c][r];
    glUniformMatrix3fv(normal, 1, GL_TRUE, n);
    glUniform4f(color, s.color.r, s.color.g, s.color.b, s.color.a);
    glBindVertexArray(m.vao);
    glDrawArrays(GL_TRIANGLES, 0, m.count);
  }
  // The sky's triangle winds counter-clockwise, so it would be culled as a back face while GL_CW
  // is the front.
  glDisable(GL_CULL_FACE);

  // The sky last, only on the pixels no solid covers.
  glDepthFunc(GL_LEQUAL);
  // The sky lies at the cleared depth of 1.0, which GL_LESS would reject.
  glDepthMask(GL_FALSE);
  glUseProgram(skyProgram_);
  SetColor3(skyProgram_, "uTop", look.skyTop);
  SetColor3(skyProgram_, "uHorizon", look.skyHorizon);
  glUniform1f(glGetUniformLocation(skyProgram_, "uUp"), topRowFirst ? -1.0f : 1.0f);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  // KeptState does not restore the mask or the function, and the next frame's depth clear needs
  // the mask on.
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);

  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
  glUseProgram(0);
}

}  // namespace qm
