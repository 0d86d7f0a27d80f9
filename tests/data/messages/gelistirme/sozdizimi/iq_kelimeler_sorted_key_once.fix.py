cumle = input("Bir cümle yaz: ")
kelimeler = cumle.split()
sirali = sorted(kelimeler, key=len)
print("Kısadan uzuna:")
for kelime in sirali:
    print(kelime)
