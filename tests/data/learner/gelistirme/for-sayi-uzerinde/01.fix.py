isimler = ["Ayşe", "Mehmet", "Zeynep", "Can", "Elif"]
print("Sınıf listesi")
print("-------------")
for i in range(len(isimler)):
    print(str(i + 1) + ". " + isimler[i])

uzun_isim = 0
for isim in isimler:
    if len(isim) > 4:
        uzun_isim = uzun_isim + 1
print("Öğrenci sayısı:", len(isimler))
print("4 harften uzun isim sayısı:", uzun_isim)
