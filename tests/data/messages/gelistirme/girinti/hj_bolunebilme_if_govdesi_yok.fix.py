# Çarpım tablosu ve bölünebilme kontrolü
def carpim_tablosu(n, kac_satir=10):
    print(f"--- {n} çarpım tablosu ---")
    for i in range(1, kac_satir + 1):
        print(f"{n} x {i:>2} = {n * i:>3}")

def bolunebilme(sayi):
    sonuc = []
    for bolen in [2, 3, 5, 7]:
        if sayi % bolen == 0:
            sonuc.append(bolen)
    return sonuc

sayi = int(input("Bir sayı girin: "))
carpim_tablosu(sayi, 5)

bolenler = bolunebilme(sayi)
if bolenler:
    print(sayi, "şu sayılara tam bölünür:", bolenler)
else:
    print(sayi, "2, 3, 5 ve 7'nin hiçbirine bölünmez.")

if sayi % 2 == 0:
    print("Sayı çifttir.")
else:
    print("Sayı tektir.")
