kelime = input("Bir kelime: ")
if (uzunluk := len(kelime)) > 5:
    print("Uzun kelime,", uzunluk, "harf.")
else:
    print("Kısa kelime,", uzunluk, "harf.")
