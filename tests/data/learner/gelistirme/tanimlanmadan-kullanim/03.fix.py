sureler = [14.2, 13.8, 15.1, 13.5, 14.9]
kosucular = ["Arda", "Bahar", "Cenk", "Dila", "Efe"]

en_hizli = sureler[0]
kazanan = kosucular[0]
for i in range(len(sureler)):
    sure = sureler[i]
    if sure < en_hizli:
        en_hizli = sure
        kazanan = kosucular[i]

print("100 metre yarışının kazananı:", kazanan)
print("Derecesi:", en_hizli, "saniye")
