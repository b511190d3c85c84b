{# A fragment shader around a body that defines `vec3 recolour(vec3 art, vec3 tint)` on straight colours. #}
{% macro fragment_shader() %}
// Medium precision is slower in software.
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

float luminance(vec3 colour) {
    return dot(colour, vec3(0.299, 0.587, 0.114));
}

// Runs from black through the tint, reached at the level `middle`, to white.
vec3 shadeOf(vec3 tint, float level, float middle) {
    return level < middle ? tint * level / middle : mix(tint, vec3(1.0), (level - middle) / (1.0 - middle));
}

{{ caller() }}

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    vec3 art = min(texel.rgb / max(texel.a, 0.004), 1.0);
    bool untinted = v_color.r + v_color.g + v_color.b < 0.002;
    gl_FragColor = vec4(untinted ? art : recolour(art, v_color.rgb), 1.0) * texel.a * v_color.a;
}
{% endmacro %}
