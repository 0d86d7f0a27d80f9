kelimeler = input("Bir cümle yazın: ").split()
kelimeler = [k.lower() for k in kelimeler]
aranan = "python"
if aranan in kelimeler:
    print("Cümlede 'python' kelimesi geçiyor.")
else:
    print("Cümlede 'python' yok.")
print("Kelime sayısı:", len(kelimeler))
