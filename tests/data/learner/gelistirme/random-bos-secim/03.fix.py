import random

random.seed(5)
oyuncular = ["Arda", "Berk", "Cemre", "Derya", "Emre", "Figen"]
takım_a = []
takım_b = []
while len(oyuncular) > 0:
    seçilen = random.choice(oyuncular)
    oyuncular.remove(seçilen)
    if len(takım_a) <= len(takım_b):
        takım_a.append(seçilen)
    else:
        takım_b.append(seçilen)
print("A takımı:", takım_a)
print("B takımı:", takım_b)
