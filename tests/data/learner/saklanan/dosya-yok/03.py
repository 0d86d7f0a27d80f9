def dosya_oku(ad):
    dosya = open(ad)
    icerik = dosya.read()
    dosya.close()
    return icerik


kayit = open("sinif.txt", "w")
kayit.write("Ayşe\nBurak\nCeren\nDeniz\n")
kayit.close()

ad = input("Hangi dosya okunsun? ")
icerik = dosya_oku(ad)
if icerik == "":
    print("Dosya boş ya da bulunamadı.")
else:
    print("Öğrenci sayısı:", len(icerik.split()))
