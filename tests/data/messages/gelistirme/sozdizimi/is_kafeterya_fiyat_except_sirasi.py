fiyatlar = {"çay": 10, "kahve": 35, "su": 5}
urun = input("Ürün adı: ")
try:
    adet = int(input("Adet: "))
    print("Tutar:", fiyatlar[urun] * adet, "TL")
except:
    print("Bir şeyler ters gitti.")
except KeyError:
    print("Böyle bir ürün yok.")
except ValueError:
    print("Adet sayı olmalı.")
