kelime = input("Bir kelime girin: ")
ilk_harf = kelime[0]
son_harf = kelime[len(kelime) - 1]
print("İlk harf:", ilk_harf)
print("Son harf:", son_harf)
if ilk_harf == son_harf:
    print("Kelime aynı harfle başlayıp bitiyor.")
else:
    print("Kelimenin ilk ve son harfi farklı.")
