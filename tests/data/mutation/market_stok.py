# Market stok takibi
stok = {"elma": 50, "süt": 20, "ekmek": 30}

def stok_goster():
    for urun, miktar in stok.items():
        print(urun + ": " + str(miktar))

def urun_sat(urun, miktar):
    if urun not in stok:
        print(urun + " diye bir ürün yok.")
    elif stok[urun] < miktar:
        print("Yeterli " + urun + " yok.")
    else:
        stok[urun] -= miktar
        print(str(miktar) + " adet " + urun + " satıldı.")

def urun_ekle(urun, miktar):
    stok[urun] = stok.get(urun, 0) + miktar
    print(urun + " stoğa eklendi.")

while True:
    islem = input("İşlem (sat/ekle/göster/çık): ")
    if islem == "çık":
        break
    elif islem == "göster":
        stok_goster()
    elif islem == "sat" or islem == "ekle":
        urun = input("Ürün adı: ")
        miktar = int(input("Miktar: "))
        if islem == "sat":
            urun_sat(urun, miktar)
        else:
            urun_ekle(urun, miktar)
    else:
        print("Bilinmeyen işlem.")

biten = [u for u in stok if stok[u] == 0]
print("Biten ürünler:", biten)
