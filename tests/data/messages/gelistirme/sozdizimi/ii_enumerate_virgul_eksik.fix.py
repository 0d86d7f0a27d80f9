renkler = ["kırmızı", "yeşil", "mavi", "sarı"]
print("Renk listesi:")
for i, renk in enumerate(renkler):
    print(i + 1, "-", renk)
print("Toplam", len(renkler), "renk var.")
print("En sevdiğim:", renkler[2])
