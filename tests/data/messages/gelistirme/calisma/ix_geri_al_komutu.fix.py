islemler = []
while True:
    komut = input("Komut (ekle/geri/bitti): ")
    if komut == "bitti":
        break
    elif komut == "ekle":
        islemler.append(input("Ne eklensin? "))
    elif komut == "geri" and islemler:
        print("Geri alındı:", islemler.pop())
print("Son durum:", islemler)
