cumle = input("Bir cümle yaz: ")
kelimeler = cumle.split()
sirali = sorted(key=len, kelimeler)
print("Kısadan uzuna:")
for kelime in sirali:
    print(kelime)
