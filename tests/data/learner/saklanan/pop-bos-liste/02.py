sepet = []
print("Ürün adını yazın. Son ürünü silmek için 'geri', bitirmek için 'bitti' yazın.")
while True:
    komut = input("> ")
    if komut == "bitti":
        break
    elif komut == "geri":
        silinen = sepet.pop()
        print(silinen, "sepetten çıkarıldı.")
    else:
        sepet.append(komut)
        print(komut, "eklendi.")

print("Sepetteki ürünler:", sepet)
