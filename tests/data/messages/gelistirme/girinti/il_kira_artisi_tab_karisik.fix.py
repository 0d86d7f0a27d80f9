kira = float(input("Şu anki kira (TL): "))
enflasyon = float(input("Yıllık artış oranı (%): "))
for yil in range(1, 4):
    kira = kira * (1 + enflasyon / 100)
    print(yil, ". yıl kira:", round(kira, 2), "TL")
print("Üç yıl sonra kira:", round(kira), "TL")
