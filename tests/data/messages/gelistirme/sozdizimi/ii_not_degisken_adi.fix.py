dersler = ["Matematik", "Fizik", "Kimya"]
notlar = [85, 47, 62]
toplam = 0
for ders, notu in zip(dersler, notlar):
    print(ders, ":", notu)
    toplam += notu
print("Ortalama:", toplam / len(notlar))
