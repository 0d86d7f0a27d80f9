sepet = []
print("Ürün adını yazın. Son ürünü silmek için 'geri', bitirmek için 'bitti' yazın.")
while True:
    komut = input("> ")
    if komut == "bitti":
        break
    elif komut == "geri":
        if len(sepet) > 0:
            silinen = sepet.pop()
            print(silinen, "sepetten çıkarıldı.")
        else:
            print("Sepet zaten boş.")
    else:
        sepet.append(komut)
        print(komut, "eklendi.")

print("Sepetteki ürünler:", sepet)
