notlar = ["Ayşe 85", "Burak 72", "Ceren 94"]

dosya = open("notlar.txt", "w")
for satir in notlar:
    dosya.write(satir + "\n")
dosya.close()

dosya = open("notlar.text", "r")
toplam = 0
for satir in dosya:
    parcalar = satir.split()
    toplam += int(parcalar[1])
dosya.close()
print("Dosyadaki notların toplamı:", toplam)
