# Yapılacaklar listesi
yapilacaklar = []

while True:
    komut = input("Komut (ekle/sil/listele/bitir): ").strip()
    if komut == "ekle":
        is_adi = input("Yapılacak iş: ")
        yapilacaklar.append(is_adi)
        print(f"'{is_adi}' eklendi.")
    elif komut == "sil":
        sira = int(input("Silinecek sıra no: "))
        if 1 <= sira <= len(yapilacaklar):
            silinen = yapilacaklar.pop(sira - 1)
            print(f"'{silinen}' silindi.")
        else:
            print("Böyle bir sıra yok.")
    elif komut == "listele":
        if not yapilacaklar:
            print("Liste boş.")
        for i, is_adi in enumerate(yapilacaklar, start=1):
            print(f"{i}. {is_adi}")
    elif komut == "bitir":
        break
    else:
        print("Bilinmeyen komut.")

print("Kalan iş sayısı:", len(yapilacaklar))
