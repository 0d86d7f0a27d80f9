alfabe = "abcçdefgğhıijklmnoöprsştuüvyz"

def sifrele(kelime):
    sonuc = ""
    for harf in kelime:
        yer = alfabe.index(harf)
        yeni_yer = (yer + 3) % len(alfabe)
        sonuc = sonuc + alfabe[yeni_yer]
    return sonuc

metin = input("Şifrelenecek kelime: ")
print("Şifreli hali:", sifrele(metin))
