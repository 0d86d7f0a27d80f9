bos_liste = []
print(bos_liste[-1])
