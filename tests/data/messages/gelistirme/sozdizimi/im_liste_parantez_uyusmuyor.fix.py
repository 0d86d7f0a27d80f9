harf = input("Bir harf girin: ").lower()
if harf in ["a", "e", "ı", "i", "o", "ö", "u", "ü"]:
    print(harf, "bir ünlü harftir")
else:
    print(harf, "bir ünsüz harftir")
