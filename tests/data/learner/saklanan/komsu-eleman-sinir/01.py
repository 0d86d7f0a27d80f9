def sirali_mi(liste):
    for i in range(len(liste)):
        if liste[i] > liste[i + 1]:
            return False
    return True


boylar = [150, 155, 162, 170, 168]
yaslar = [7, 9, 12, 15]

print("Boylar sıralı mı?", sirali_mi(boylar))
print("Yaşlar sıralı mı?", sirali_mi(yaslar))
