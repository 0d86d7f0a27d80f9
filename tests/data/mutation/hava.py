# Haftalık hava durumu kaydı
gunler = ["Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"]
sicakliklar = []
for gun in gunler:
    derece = float(input(gun + " günü sıcaklık kaç derece? "))
    sicakliklar.append(derece)

ortalama = sum(sicakliklar) / len(sicakliklar)
print("Haftanın ortalama sıcaklığı: " + str(round(ortalama, 1)))
en_sicak = max(sicakliklar)
en_soguk = min(sicakliklar)
print("En sıcak gün: " + gunler[sicakliklar.index(en_sicak)])
print("En soğuk gün: " + gunler[sicakliklar.index(en_soguk)])

sicak_gunler = 0
for derece in sicakliklar:
    if derece > 25:
        sicak_gunler += 1
print("Sıcak gün sayısı:", sicak_gunler)

for i in range(len(gunler)):
    if sicakliklar[i] < 0:
        print(gunler[i] + " günü don vardı.")
    elif sicakliklar[i] == 0:
        print(gunler[i] + " günü tam sıfır derece.")

with open("hava.txt", "w", encoding="utf-8") as dosya:
    for gun, derece in zip(gunler, sicakliklar):
        dosya.write(gun + ";" + str(derece) + "\n")
print("Kayıt dosyaya yazıldı.")
