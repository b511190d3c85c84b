package com.quillfen.zazirivur;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.GradientPaint;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.file.Path;
import javax.imageio.ImageIO;

/** Draws the profile picture of a made-up person: a smiling face in their colour. */
final class Portrait {
    private static final int SIDE = 100;
    private static final Color SKY = new Color(0xe4f3ff);
    private static final Color INK = new Color(0x4a2a20);

    private Portrait() {}

    static void write(Path file, Color colour) throws IOException {
        BufferedImage image = new BufferedImage(SIDE, SIDE, BufferedImage.TYPE_INT_RGB);
        Graphics2D pen = image.createGraphics();
        pen.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        pen.setStroke(new BasicStroke(3, BasicStroke.CAP_ROUND, BasicStroke.JOIN_ROUND));
        pen.setColor(SKY);
        pen.fillRect(0, 0, SIDE, SIDE);
        drawHead(pen, colour);
        drawFace(pen);
        pen.dispose();
        ImageIO.write(image, "png", file.toFile());
    }

    private static void drawHead(Graphics2D pen, Color colour) {
        pen.setPaint(new GradientPaint(0, -40, Color.WHITE, 0, 55, colour));
        pen.fillOval(12, 14, 76, 74);
        pen.setColor(colour.darker());
        pen.drawOval(12, 14, 76, 74);
    }

    private static void drawFace(Graphics2D pen) {
        for (int eyeX : new int[] {31, 58}) {
            pen.setColor(INK);
            pen.fillOval(eyeX, 39, 11, 15);
            pen.setColor(Color.WHITE);
            pen.fillOval(eyeX + 2, 41, 4, 5);
        }
        pen.setColor(INK);
        pen.drawArc(37, 52, 26, 19, 200, 140);
    }
}
