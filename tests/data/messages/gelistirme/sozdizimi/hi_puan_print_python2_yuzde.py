isim = input("İsim: ")
puan = int(input("Puan: "))
if puan > 100:
    puan = 100
print "%s adlı öğrencinin puanı %d" % (isim, puan)
