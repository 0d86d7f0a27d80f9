# JSON ile not defteri
import json
import os

DOSYA = "defter.json"

def yukle():
    if not os.path.exists(DOSYA):
        return {}
    with open(DOSYA, "r", encoding="utf-8") as f:
        return json.load(f)

def kaydet(veriler):
    with open(DOSYA, "w", encoding="utf-8") as f:
        json.dump(veriler, f, ensure_ascii=False, indent=2)

notlar = yukle()
print("Kayıtlı not sayısı:", len(notlar))

while True:
    komut = input("Komut (ekle/oku/sil/liste/çık): ").strip().lower()
    if komut == "ekle":
        baslik = input("Başlık: ")
        icerik = input("İçerik: ")
        notlar[baslik] = icerik
        kaydet(notlar)
        print("Not eklendi.")
    elif komut == "oku":
        baslik = input("Hangi not? ")
        if baslik in notlar:
            print(notlar[baslik])
        else:
            print("Böyle bir not yok.")
    elif komut == "sil":
        baslik = input("Silinecek not: ")
        if notlar.pop(baslik, None) is None:
            print("Not bulunamadı.")
        else:
            kaydet(notlar)
            print("Silindi.")
    elif komut == "liste":
        for baslik in sorted(notlar):
            print("-", baslik)
    elif komut == "çık":
        break
    else:
        print("Bilinmeyen komut.")

# JSON metni ile çalışmak
ogrenci = {"ad": "Mert", "notlar": [80, 90], "aktif": True}
metin = json.dumps(ogrenci, ensure_ascii=False)
print(metin)
geri = json.loads(metin)
print(geri["notlar"][1])
