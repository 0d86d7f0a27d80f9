dersler = ["Matematik", "Fizik", "Kimya"]
notlar = [85, 47, 62]
toplam = 0
for ders, not in zip(dersler, notlar):
    print(ders, ":", not)
    toplam += not
print("Ortalama:", toplam / len(notlar))
