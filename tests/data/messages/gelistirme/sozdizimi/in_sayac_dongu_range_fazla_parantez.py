adet = int(input("Kaç kere selam verilsin? "))
for i in range(1, adet + 1)):
    print(i, ". Merhaba!")
print("Bitti.")
