ad = input("Arkadaşının adı: ")
yas = int(input("Yaşı: "))
print(ad + '\'in yaşı ' + str(yas) + ', gelecek yıl ' + str(yas + 1) + ' olacak.')
print("Program sona erdi.")
