from statistic import mean, median

boylar = []
for i in range(4):
    boy = int(input(str(i + 1) + ". öğrencinin boyu (cm): "))
    boylar.append(boy)

print("Ortalama boy:", mean(boylar))
print("Ortanca boy:", median(boylar))
print("En uzun öğrenci:", max(boylar), "cm")
