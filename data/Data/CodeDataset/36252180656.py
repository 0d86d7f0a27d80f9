# Yapılacaklar listesi uygulaması
yapilacaklar = []

def listeyi_goster():
    if len(yapilacaklar) == 0:
        print("Listeniz boş.")
        return
    for i, is_ in enumerate(yapilacaklar, start=1):
        durum = "[x]" if is_["bitti"] else "[ ]"
        print(i, durum, is_["baslik"])

def is_ekle():
    baslik = input("Yeni iş: ").strip()
    if baslik == "":
        print("Boş iş eklenemez.")
    else:
        yapilacaklar.append({"baslik": baslik, "bitti": False})
        print("Eklendi.")

def is_bitir():
    listeyi_goster()
    sira = input("Biten işin numarası: ")
    if not sira.isdigit():
        print("Numara girmelisiniz.")
        return
    sira = int(sira)
    if 1 <= sira <= len(yapilacaklar):
        yapilacaklar[sira - 1]["bitti"] = True
        print("Tebrikler, bir işi bitirdiniz!")
    else:
        print("Böyle bir iş yok.")

def is_sil():
    listeyi_goster()
    sira = int(input("Silinecek işin numarası: "))
    if 0 < sira <= len(yapilacaklar):
        silinen = yapilacaklar.pop(sira - 1)
        print(silinen["baslik"], "silindi.")

def kaydet():
    with open("yapilacaklar.txt", "w", encoding="utf-8") as f:
        for is_ in yapilacaklar:
            f.write(is_["baslik"] + ";" + str(is_["bitti"]) + "\n")

while True:
    print("\n--- MENÜ ---")
    print("1) Listele  2) Ekle  3) Bitir  4) Sil  5) Kaydet ve çık")
    secim = input("> ")
    if secim == "1":
        listeyi_goster()
    elif secim == "2":
        is_ekle()
    elif secim == "3":
        is_bitir()
    elif secim == "4":
        is_sil()
    elif secim == "5":
        kaydet()
        print("Kaydedildi, hoşça kalın.")
        break
    else:
        print("Yanlış seçim.")
