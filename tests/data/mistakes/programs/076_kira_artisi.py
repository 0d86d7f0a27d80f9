# girdi: 12000 | 0.25
kira = float(input("Şu anki kira: "))
oran = float(input("Artış oranı: "))
for yil in range(1, 4):
    kira = kira + kira * oran
    print(yil, ". yıl kira:", round(kira))
